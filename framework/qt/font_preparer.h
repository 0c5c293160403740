#pragma once
// Loads the fonts a window shows into Qt's caches, one each time the event
// loop is idle, so that the paints that later use them find them ready.
#include <QFont>
#include <cstddef>
#include <vector>

class QObject;
class QTimer;

class FontPreparer {
public:
    // The preparer's idle timer is a child of parent.
    explicit FontPreparer(QObject* parent);

    // Adds font to those to prepare, unless it is there already.
    void add(const QFont& font);
    // Starts loading the fonts added, if any.
    void start();
    // Stops loading and drops the fonts still to load.
    void stop();
    // The fonts still to load.
    std::size_t pending() const { return fonts_.size(); }

private:
    // Loads the next font, on the idle timer.
    void prepareNext();

    QTimer* timer_;
    std::vector<QFont> fonts_;
};
