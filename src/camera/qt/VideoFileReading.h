#pragma once

#include <QString>

#include <functional>

namespace jurix {

// Plays the video file to its end and reads its frames as the camera's are read: one worker,
// frames arriving while it is busy dropped, and a code seen again within the quiet period of
// its last sighting (by the video's own time) not told again. Takes as long as the video plays.
// `codeRead` gets each new code's text and its place in the video in milliseconds. Returns
// what kept the file from being played, or an empty text.
QString
readVideoCodes(const QString& path,
               const std::function<void(const QString& text, qint64 milliseconds)>& codeRead);

} // namespace jurix
