// The font table.

#include "platform/fonts/fonts.h"

#include <QString>

#include <array>
#include <utility>

namespace platform {

namespace {

struct Mapping {
    const char* designed;
    const char* linux;
};

constexpr std::array<Mapping, 12> table{{
    {"MS Sans Serif", "DejaVu Sans"},
    {"Microsoft Sans Serif", "DejaVu Sans"},
    {"MS Shell Dlg", "DejaVu Sans"},
    {"MS Shell Dlg 2", "DejaVu Sans"},
    {"Small Fonts", "DejaVu Sans"},
    {"Tahoma", "DejaVu Sans"},
    {"Verdana", "DejaVu Sans"},
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Symbol", "DejaVu Sans"},
}};

// Letters of the Greek-symbol font by their Latin keys: A..Z, then a..z.
const char16_t upperGreek[] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
const char16_t lowerGreek[] = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";

} // namespace

std::string mappedFamily(const std::string& family) {
    QString f = QString::fromStdString(family).trimmed();
    for (const auto& m : table)
        if (f.compare(QLatin1String(m.designed), Qt::CaseInsensitive) == 0)
            return m.linux;
    return family;
}

bool isSymbolFont(const std::string& family) {
    return QString::fromStdString(family).trimmed().compare("Symbol", Qt::CaseInsensitive) == 0;
}

std::string symbolText(const std::string& text) {
    QString in = QString::fromStdString(text);
    QString out;
    for (QChar c : in) {
        char16_t u = c.unicode();
        if (u >= 'A' && u <= 'Z')
            out += QChar(upperGreek[u - 'A']);
        else if (u >= 'a' && u <= 'z')
            out += QChar(lowerGreek[u - 'a']);
        else
            out += c;
    }
    return out.toStdString();
}

QFont makeFont(const std::string& family, double points, bool bold, bool italic) {
    QFont f(QString::fromStdString(mappedFamily(family)));
    if (points > 0)
        f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

} // namespace platform
