// A build without Qt has no ZIP library either (the Windows cross build of the toolkit-free
// part): it writes the plan as a .lef file, and says so for a .lxf.
#include "dutyplan/DutyPlanLenex.h"

#include "dutyplan/DutyPlanRefused.h"

namespace jurix {

namespace {

constexpr char WithoutZip[] = "Diese Fassung von Jurix-QR ist ohne die ZIP-Bibliothek gebaut und "
                              "schreibt Lenex-Dateien nur ungepackt (.lef), nicht als .lxf.";

} // namespace

std::string zippedLenex(std::string_view, const std::string&) {
    throw DutyPlanRefused(WithoutZip);
}

} // namespace jurix
