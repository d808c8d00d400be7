#pragma once
// What the input pages ask of the current document's explorer. The document window fills these
// in; until it does (and in tests that leave them empty) the pages mark nothing.

#include <functional>
#include <string>

namespace kelvarin::input {

struct ExplorerMarks {
    // The result and sketch nodes get picture 5 (results out of date) and lose their check
    // flags; the node "Results" gets picture 5.
    std::function<void()> resultsOutOfDate;
    // The node with that caption gets the picture.
    std::function<void(const std::string& caption, int picture)> setNodeImage;
    // The node with that caption loses its check flag, and regains it with picture 3 when every
    // child under it is checked.
    std::function<void(const std::string& caption)> checkWhenChildrenChecked;
};

ExplorerMarks& explorerMarks();

} // namespace kelvarin::input
