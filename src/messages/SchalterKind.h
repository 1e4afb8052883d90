#pragma once

#include <cstdint>
#include <string_view>

namespace jurix {

// The kinds a button of the message dialog can take; passed as one byte.
enum class TSchalterKind : std::uint8_t {
    Custom = 0,
    OK = 1,
    Cancel = 2,
    Help = 3,
    Yes = 4,
    No = 5,
    Close = 6,
    Abort = 7,
    Retry = 8,
    Ignore = 9,
    All = 10,
};

// What a button's small picture stands for; the window draws one image per role.
enum class SchalterGlyph : std::uint8_t {
    Tick,
    NoEntry,
    QuestionMark,
    Cancel,
    Close,
    Abort,
    Retry,
    Ignore,
    All,
};

// Result codes a button closes the dialog with. 0 keeps the dialog open.
namespace ergebnis {
constexpr std::uint16_t Keins = 0;
constexpr std::uint16_t OK = 1;
constexpr std::uint16_t Cancel = 2;
constexpr std::uint16_t Abort = 3;
constexpr std::uint16_t Retry = 4;
constexpr std::uint16_t Ignore = 5;
constexpr std::uint16_t Yes = 6;
constexpr std::uint16_t No = 7;
constexpr std::uint16_t All = 12;
} // namespace ergebnis

// What a kind brings to a button. For Custom only the caption is meaningful: the button keeps
// what its slot was designed with.
struct SchalterKindInfo {
    std::string_view caption;
    SchalterGlyph glyph;
    std::uint16_t resultCode;
    bool isDefault;
    bool isCancel;
};

// A byte beyond the last kind is read as Custom: it shows "???" and changes nothing.
bool isCustomKind(TSchalterKind kind);
const SchalterKindInfo& schalterKindInfo(TSchalterKind kind);

} // namespace jurix
