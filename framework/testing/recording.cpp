/*
 * Implements the recording surface's lookup helpers and the test platform's print dialog,
 * pictures, window hook and idle stepping. Each print job is shared: the platform keeps the
 * RecordingPrintJob in printJobs, and the program gets a SharedJob that forwards page, finish and
 * abandon to it, so the job outlives the program's handle. Pictures and printed pages take the
 * platform's measure when they are made.
 */
#include "framework/testing/recording.h"

namespace {
// Hands out a job that the test platform also keeps, so tests can inspect it
// after the program has finished with it.
class SharedJob : public PrintJob {
public:
    explicit SharedJob(std::shared_ptr<RecordingPrintJob> j) : job_(std::move(j)) {}
    Graphics& page() override { return job_->page(); }
    void finish() override { job_->finish(); }
    void abandon() override { job_->abandon(); }

private:
    std::shared_ptr<RecordingPrintJob> job_;
};
}  // namespace

std::vector<const DrawOp*> RecordingGraphics::texts() const {
    std::vector<const DrawOp*> out;
    for (const auto& op : ops)
        if (op.kind == DrawOp::Kind::Text) out.push_back(&op);
    return out;
}

const DrawOp* RecordingGraphics::findText(const std::string& s) const {
    for (const auto& op : ops)
        if (op.kind == DrawOp::Kind::Text && op.text == s) return &op;
    return nullptr;
}

std::vector<const DrawOp*> RecordingGraphics::lines() const {
    std::vector<const DrawOp*> out;
    for (const auto& op : ops)
        if (op.kind == DrawOp::Kind::Line) out.push_back(&op);
    return out;
}

std::unique_ptr<PrintJob> TestPlatform::printDialog() {
    // A cancelled dialog gives the program no job and adds nothing to printJobs.
    if (!printConfirmed) return nullptr;
    auto job = std::make_shared<RecordingPrintJob>();
    job->graphics.measure = measure;
    printJobs.push_back(job);
    return std::make_unique<SharedJob>(job);
}

std::unique_ptr<Graphics> TestPlatform::newPicture(Int64 w, Int64 h) {
    auto picture = std::make_unique<RecordingGraphics>(w, h);
    picture->measure = measure;
    return picture;
}

void TestPlatform::windowCreated(Window& w) {
    // Replaces whatever onInvalidate the window held; requests are appended in the order they
    // come.
    w.onInvalidate = [this](const Rect& r) { invalidations.push_back(r); };
}

Int64 TestPlatform::runIdleWork(Window& w, Int64 steps) {
    Int64 run = 0;
    // For example, steps = 3 with work whose second step returns false gives 2, since no work is
    // pending after it.
    while (run < steps && w.idleWorkPending()) {
        // A step that throws loses its own work, so the loop ends unless that step had set new
        // work first.
        guarded([&w] { w.runIdleStep(); });
        ++run;
    }
    return run;
}
