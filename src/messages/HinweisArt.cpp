/*
 * Maps a message kind letter to the window caption, the picture on the left and the button panel
 * colour. Any other letter, lower-case ones included, gets the neutral dialog.
 */
#include "messages/HinweisArt.h"

namespace jurix {

HinweisArtInfo hinweisArtInfo(char art) {
    switch (art) {
    case hinweisArt::Frage:
        return {"Frage", HinweisBild::Fragezeichen, {51, 204, 102}};
    case hinweisArt::Fehler:
        return {"Fehler", HinweisBild::Hand, {255, 0, 0}};
    case hinweisArt::Hinweis:
        return {"Hinweis", HinweisBild::Auskunft, {0, 0, 255}};
    case hinweisArt::Warnung:
        return {"Warnung", HinweisBild::Ausrufezeichen, {255, 255, 0}};
    default:
        return {"Dialog", HinweisBild::Keins, {0, 0, 255}};
    }
}

} // namespace jurix
