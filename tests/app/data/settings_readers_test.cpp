// The machine-wide value reader and the design-code setting with its status-bar text.

#include "app/data/settings_readers.h"

#include "app/data/project_data.h"
#include "fake_shell.h"
#include "platform/settings/settings.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace kelvarin;

namespace {

const std::string app = "Corvalin Kelvarin";

TEST(RemoteKeyValue, ReadsTextOrGivesEmptyAndFalse) {
    testsupport::FakeShell shell;
    const auto folder = testsupport::testHome() / "etc-xdg" / app;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "machine.ini") << "[Software\\Corvalin\\Applications\\Kelvarin\\Setup]\n"
                                             "Install Type=cvServer\n"
                                             "Sharename=\n";

    std::string text = "previous";
    EXPECT_TRUE(
        GetRemoteKeyValue(LocalMachineRoot, installationKey, "Install Type", text, readAccessMask));
    EXPECT_EQ(text, "cvServer");
    EXPECT_TRUE(GetRemoteKeyValue(LocalMachineRoot, installationKey, "Sharename", text, "131097"));
    EXPECT_EQ(text, "");

    const std::vector<std::tuple<std::int32_t, std::string, std::string>> unreadable = {
        {LocalMachineRoot, installationKey, "Server Machine"},                      // no value
        {LocalMachineRoot, "Software\\Corvalin\\Missing", "Install Type"},          // no key
        {static_cast<std::int32_t>(0x80000001u), installationKey, "Install Type"}}; // other root
    for (const auto& [root, key, name] : unreadable) {
        text = "previous";
        EXPECT_FALSE(GetRemoteKeyValue(root, key, name, text, readAccessMask)) << key << name;
        EXPECT_EQ(text, "");
    }
    EXPECT_TRUE(shell.reports.empty());

    text = "previous";
    EXPECT_FALSE(
        GetRemoteKeyValue(LocalMachineRoot, installationKey, "Install Type", text, "read access"));
    EXPECT_EQ(text, "");
    ASSERT_EQ(shell.reports.size(), 1u);
    EXPECT_TRUE(shell.reportsOnlyFrom("GetRemoteKeyValue", "Filemod"));
}

TEST(DesignCode, OnlyTheTwoItemTextsSetTheIndex) {
    testsupport::FakeShell bar;
    const std::vector<std::tuple<const char*, std::int16_t, std::int16_t, const char*>> cases = {
        // stored "Code" (nullptr: none), index before, index after, panel 1
        {nullptr, 0, 0, "Design Code: ACI 318 - 2008"},
        {nullptr, 1, 1, "Design Code: ACI 318 - 2005"},
        {"ACI 318 - 2005|1|ACI 318 - 2005", 0, 1, "Design Code: ACI 318 - 2005"},
        {"ACI 318 - 2008|0|ACI 318 - 2008", 1, 0, "Design Code: ACI 318 - 2008"},
        {"ACI 318 - 2005", 0, 0, "Design Code: ACI 318 - 2008"},
        {"aci 318 - 2005|1|aci 318 - 2005", 0, 0, "Design Code: ACI 318 - 2008"},
        {"ACI 318 - 2005|1|ACI 318 - 2005 ", 0, 0, "Design Code: ACI 318 - 2008"},
        {"ACI 318 - 2002|2|ACI 318 - 2002", 2, 2, ""},
    };
    for (const auto& [code, before, after, text] : cases) {
        std::filesystem::remove(platform::settingsFilePath(app));
        if (code)
            platform::SaveSetting(app, generalOptionsSection, designCodeKey, code);
        projectData().AnchorData.DesignCodeIndex = before;
        bar.panelWrites.clear();
        LoadDesignCodeSetting();
        EXPECT_EQ(projectData().AnchorData.DesignCodeIndex, after) << (code ? code : "none");
        EXPECT_EQ(bar.panelWrites, (std::vector<std::pair<int, std::string>>{{1, text}}));
    }
    projectData().AnchorData.DesignCodeIndex = 0;
}

TEST(DesignCode, WithoutAStatusBarNothingIsWritten) {
    platform::SaveSetting(app, generalOptionsSection, designCodeKey, designCode2005Item);
    projectData().AnchorData.DesignCodeIndex = 0;
    LoadDesignCodeSetting();
    EXPECT_EQ(projectData().AnchorData.DesignCodeIndex, 1);
    ShowDesignCodeInStatusBar();
    projectData().AnchorData.DesignCodeIndex = 0;
}

} // namespace
