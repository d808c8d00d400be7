// The property store of custom controls: defaults, keys without regard to case, defaults left
// out unless written always, and booleans.

#include "platform/properties/properties.h"

#include <gtest/gtest.h>

#include <optional>

using namespace platform;

TEST(Properties, DefaultsCaseAndAlways) {
    PropertyBag bag;
    EXPECT_EQ(bag.ReadProperty("Caption", "X"), "X");
    bag.WriteProperty("Caption", "X", "X", true); // always written
    bag.WriteProperty("ForeColor", "0", "0");     // equal to its default: not written
    bag.WriteProperty("BackColor", "255", "0");
    EXPECT_TRUE(bag.contains("caption"));
    EXPECT_FALSE(bag.contains("ForeColor"));
    EXPECT_EQ(bag.ReadProperty("BACKCOLOR", "0"), "255");
    EXPECT_EQ(bag.entries(), (std::vector<std::pair<std::string, std::string>>{{"backcolor", "255"},
                                                                               {"caption", "X"}}));
    bag.WriteProperty("backColor", "0", "0"); // back to its default: the stored value goes
    EXPECT_FALSE(bag.contains("BackColor"));
    EXPECT_EQ(bag.ReadProperty("BackColor", "0"), "0");
}

TEST(Properties, BooleansWrittenAsWordsAndReadLeniently) {
    PropertyBag bag;
    bag.WriteBoolean("AutoResize", true, true); // its default: not written
    bag.WriteBoolean("UseGreekSymbol", true, false);
    EXPECT_FALSE(bag.contains("AutoResize"));
    EXPECT_EQ(bag.ReadProperty("usegreeksymbol"), "True");
    EXPECT_EQ(bag.ReadBoolean("AutoResize", true), true);
    EXPECT_EQ(bag.ReadBoolean("UseGreekSymbol", false), true);

    struct Case {
        const char* stored;
        std::optional<bool> read;
    };
    for (const Case& c : {Case{"FALSE", false}, Case{"true", true}, Case{"-1", true},
                          Case{"0", false}, Case{"", std::nullopt}, Case{"yes", std::nullopt}}) {
        bag.WriteProperty("FontBold", c.stored, "", true);
        EXPECT_EQ(bag.ReadBoolean("FontBold", true), c.read) << c.stored;
    }
}
