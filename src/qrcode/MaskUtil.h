#pragma once

namespace jurix {

class TMaskUtil {
public:
    // True when the mask inverts the module in column x, row y; any other mask number inverts.
    static constexpr bool GetDataMaskBit(int maskPattern, int x, int y) {
        switch (maskPattern) {
        case 0:
            return (x + y) % 2 == 0;
        case 1:
            return y % 2 == 0;
        case 2:
            return x % 3 == 0;
        case 3:
            return (x + y) % 3 == 0;
        case 4:
            return ((x / 3) + (y / 2)) % 2 == 0;
        case 5:
            return (x * y % 3) + (x * y % 2) == 0;
        case 6:
            return ((x * y % 3) + (x * y % 2)) % 2 == 0;
        case 7:
            return ((x * y % 3) + ((x + y) % 2)) % 2 == 0;
        default:
            return true;
        }
    }
};

} // namespace jurix
