/*
 * Connects to CUPS for two tasks: reading a named queue's state, and handing it a finished PDF.
 * queueStatus looks up the destination. A not-found answer marks the queue uninstalled, and any
 * other failure marks the service unreachable with its error text. Otherwise the destination's
 * options are read as strings. submitPdf sends the file with page fitting turned off and turns a
 * refused job into a PrinterError.
 */
#include "CupsQueue.h"

#include "platform/Printer.h"
#include "shared/Sentence.h"

#include <cups/cups.h>

#include <memory>
#include <string_view>

namespace jurix::cups {
namespace {

constexpr std::string_view MessageRefused =
    "Der Druckdienst hat den Auftrag für den Drucker \"%1\" abgelehnt:\n%2";

constexpr std::string_view StateStopped = "5";

struct DestFree {
    // Frees the one destination that cupsGetNamedDest returned.
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using DestPtr = std::unique_ptr<cups_dest_t, DestFree>;

std::string option(const cups_dest_t& dest, const char* name) {
    const char* value = cupsGetOption(name, dest.num_options, dest.options);
    // A missing option reads as the empty string, so the comparisons below fall to their defaults.
    return value != nullptr ? value : "";
}

} // namespace

QueueStatus queueStatus(const std::string& queue) {
    QueueStatus status;
    const DestPtr dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr));
    if (!dest) {
        if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) {
            status.installed = false;
        } else {
            status.serviceReachable = false;
            status.serviceError = cupsLastErrorString();
        }
        return status;
    }
    // Only an explicit "false" marks the queue as refusing jobs; a missing option counts as
    // accepting.
    status.acceptingJobs = option(*dest, "printer-is-accepting-jobs") != "false";
    status.stopped = option(*dest, "printer-state") == StateStopped;
    status.reasons = option(*dest, "printer-state-reasons");
    // "none" becomes empty, so callers show reasons only when there are real ones.
    if (status.reasons == "none") {
        status.reasons.clear();
    }
    return status;
}

int submitPdf(const std::string& queue, const std::string& file, const std::string& title) {
    cups_option_t* options = nullptr;
    int count = 0;
    // Labels must land where they were drawn: no fitting of the page into the printable area.
    count = cupsAddOption("print-scaling", "none", count, &options);
    count = cupsAddOption("fit-to-page", "false", count, &options);
    count = cupsAddOption("document-format", CUPS_FORMAT_PDF, count, &options);
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.c_str(), file.c_str(), title.c_str(),
                                   count, options);
    // The options are freed before the result is checked, so a refused job leaks nothing when it
    // throws.
    cupsFreeOptions(count, options);
    if (job <= 0) {
        throw PrinterError(filledIn(MessageRefused, {queue, cupsLastErrorString()}));
    }
    return job;
}

} // namespace jurix::cups
