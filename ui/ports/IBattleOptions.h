#pragma once

namespace ui {

// The battle options as the match screen reads them. The battle board implements it.
class IBattleOptions {
public:
    virtual ~IBattleOptions() = default;

    // When set, entering the match screen runs the board reset hook.
    virtual bool FirstFlag() const = 0;
};

} // namespace ui
