#pragma once

#include <QIcon>

namespace jurix {

// The small pictures of the main window's picture buttons that the toolkit does not offer.
enum class Schaltbild {
    ZeileNeu,
    ZeileWeg,
    Sortieren,
    Etiketten,
};

QIcon schaltbildIcon(Schaltbild bild);

} // namespace jurix
