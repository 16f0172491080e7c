#pragma once

namespace foundation {

// Picks one of five candidates by a 1-based position; any position other than 1 to 4 (0, 5,
// negative) picks the fifth, which serves as the default.
struct ArgumentTuple {
    int Position = 0;

    template<typename T>
    T GetItem(const T& item1, const T& item2, const T& item3, const T& item4, const T& item5) const
    {
        switch (Position) {
        case 1:
            return item1;
        case 2:
            return item2;
        case 3:
            return item3;
        case 4:
            return item4;
        default:
            return item5;
        }
    }
};

} // namespace foundation
