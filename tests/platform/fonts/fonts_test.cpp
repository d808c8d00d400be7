// The font table: designed families map once, symbol-font text becomes Greek letters, and what
// fontconfig resolves offscreen for the mapped families.

#include "platform/fonts/fonts.h"
#include "qt_application.h"

#include <QFontInfo>

using namespace platform;

TEST(Fonts, TableMapsDesignedFamilies) {
    EXPECT_EQ(mappedFamily("MS Sans Serif"), "DejaVu Sans");
    EXPECT_EQ(mappedFamily("small fonts"), "DejaVu Sans");
    EXPECT_EQ(mappedFamily("Arial"), "Liberation Sans");
    EXPECT_EQ(mappedFamily("DejaVu Serif"), "DejaVu Serif");
    EXPECT_TRUE(isSymbolFont("Symbol"));
    // Formula labels: phi, psi c,N, tau, kappa.
    EXPECT_EQ(symbolText("f"), "φ");
    EXPECT_EQ(symbolText("Yc,N"), "Ψχ,Ν");
    EXPECT_EQ(symbolText("y t k"), "ψ τ κ");
}

TEST(Fonts, OffscreenResolvesTheMappedFamilies) {
    QFont arial = makeFont("Arial", 8, true);
    QString resolved = QFontInfo(arial).family();
    // Liberation Sans when fonts-liberation is installed, else fontconfig's DejaVu Sans.
    EXPECT_TRUE(resolved == "Liberation Sans" || resolved == "DejaVu Sans")
        << resolved.toStdString();
    EXPECT_TRUE(arial.bold());
    EXPECT_EQ(QFontInfo(makeFont("MS Sans Serif", 8.25)).family(), "DejaVu Sans");
}
