// The computing components link no Qt: no file of theirs includes a Qt header. Window folders
// (windows/) are the exception. Folders that do not exist yet pass.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> computingFolders = {"engine",   "strips",     "bardata",
                                                   "app/input/geometry",
                                                   "app/data", "app/design", "report"};

bool isSource(const fs::path& p) {
    static const std::vector<std::string> exts = {".h", ".hpp", ".cpp", ".cc", ".cxx", ".inl"};
    return std::find(exts.begin(), exts.end(), p.extension().string()) != exts.end();
}

bool underWindows(const fs::path& relative) {
    for (const auto& part : relative)
        if (part == "windows")
            return true;
    return false;
}

std::vector<std::string> qtIncludes(const fs::path& root) {
    static const std::regex qtInclude(
        R"(^\s*#\s*include\s*[<"](Q[A-Za-z0-9_]*|Qt[A-Za-z]*/[^>"]*)[>"])");
    std::vector<std::string> found;
    for (const auto& folder : computingFolders) {
        fs::path base = root / folder;
        if (!fs::exists(base))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(base)) {
            if (!entry.is_regular_file() || !isSource(entry.path()))
                continue;
            if (underWindows(fs::relative(entry.path(), base)))
                continue;
            std::ifstream in(entry.path());
            std::string line;
            int number = 0;
            while (std::getline(in, line)) {
                ++number;
                if (std::regex_search(line, qtInclude))
                    found.push_back(fs::relative(entry.path(), root).string() + ":" +
                                    std::to_string(number) + ": " + line);
            }
        }
    }
    return found;
}

TEST(Layering, ComputingComponentsIncludeNoQt) {
    auto found = qtIncludes(KELVARIN_SOURCE_DIR);
    std::string listing;
    for (const auto& f : found)
        listing += f + "\n";
    EXPECT_TRUE(found.empty()) << listing;
}

TEST(Layering, CheckRecognisesQtIncludes) {
    fs::path root = fs::temp_directory_path() / "layering";
    fs::create_directories(root / "engine/model");
    fs::create_directories(root / "report/frame/windows");
    std::ofstream(root / "engine/model/a.cpp") << "#include <vector>\n#include <QString>\n";
    std::ofstream(root / "report/frame/windows/b.cpp") << "#include <QtWidgets/QDialog>\n";
    auto found = qtIncludes(root);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("engine/model/a.cpp:2"), std::string::npos);
}

TEST(Layering, DesignWindowsMayUseQtButTheDesignRunMayNot) {
    fs::path root = fs::temp_directory_path() / "layering-design";
    fs::remove_all(root);
    fs::create_directories(root / "app/design/windows");
    std::ofstream(root / "app/design/windows/frmdesignoptions.cpp") << "#include <QDialog>\n";
    std::ofstream(root / "app/design/design_factors.cpp") << "#include <QString>\n";
    auto found = qtIncludes(root);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("app/design/design_factors.cpp:1"), std::string::npos);
    fs::remove_all(root);
}

} // namespace
