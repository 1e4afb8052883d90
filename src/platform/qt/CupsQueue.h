#pragma once

#include <string>

// The system's print service as far as a job needs it: whether a queue is still there and
// takes jobs, and the hand-over of a finished PDF file with the service's answer checked.
// Names and texts are UTF-8.
namespace jurix::cups {

struct QueueStatus {
    // The print service answered at all.
    bool serviceReachable = true;
    bool installed = true;
    bool acceptingJobs = true;
    // Disabled: jobs would wait in the queue until someone enables it again.
    bool stopped = false;
    // What the service says about the queue's state, for the user; may be empty.
    std::string reasons;
    // The service's own words when it could not be asked.
    std::string serviceError;
};

QueueStatus queueStatus(const std::string& queue);

// Hands the PDF file to the queue, to be printed as it is (no scaling to the printable
// area). Returns the job's id; throws PrinterError with a German text and the service's
// reason when the service refuses the job.
int submitPdf(const std::string& queue, const std::string& file, const std::string& title);

} // namespace jurix::cups
