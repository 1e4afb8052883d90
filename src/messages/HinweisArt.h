#pragma once

#include <cstdint>
#include <string_view>

namespace jurix {

// The four kind letters of a message.
namespace hinweisArt {
constexpr char Frage = 'C';
constexpr char Fehler = 'E';
constexpr char Hinweis = 'I';
constexpr char Warnung = 'W';
} // namespace hinweisArt

// The picture on the left of a message.
enum class HinweisBild : std::uint8_t {
    Keins,
    Ausrufezeichen,
    Hand,
    Auskunft,
    Fragezeichen,
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct HinweisArtInfo {
    std::string_view caption;
    HinweisBild bild;
    Rgb panelColour;
};

// Caption, picture and button panel colour of a kind letter. Only the four upper-case letters
// are recognised; anything else gives the neutral dialog.
HinweisArtInfo hinweisArtInfo(char art);

} // namespace jurix
