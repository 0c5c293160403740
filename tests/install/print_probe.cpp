// Preloaded (LD_PRELOAD) into the installed program by
// installed_program_test.cpp, so that the program runs unchanged: it takes
// no options and reads no environment. Once the window is painted, the probe
// accepts one Term Structure calculation (pressing Okay and typing a number
// into each box the program turns down, as a user following the warnings
// would), chooses File > Print and writes on standard output what opened:
//     qfp-probe: print dialog
//     qfp-probe: notice: <the message box's text>
//     qfp-probe: nothing opened
// It closes what opened, as Cancel or OK would, and quits the program. If it
// gets stuck it writes "qfp-probe: stuck at <step>" and ends the process.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// Comfortably more ticks than the steps need, even under the sanitizers.
constexpr int kMaxTicks = 6000;
constexpr int kTickMs = 5;

template <class T>
T* find(const char* name) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (T* found = top->findChild<T*>(QString::fromLatin1(name))) return found;
    return nullptr;
}

void say(const std::string& line) {
    std::printf("qfp-probe: %s\n", line.c_str());
    std::fflush(stdout);
}

class Probe : public QObject {
public:
    explicit Probe(QObject* parent) : QObject(parent) {
        connect(&ticker_, &QTimer::timeout, this, [this] { tick(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (!ticker_.isActive() && e->type() == QEvent::Paint && watched->isWidgetType()) ticker_.start(kTickMs);
        return false;
    }

private:
    enum class Step { Calculate, Accept, Print, Printing, Done };

    void tick() {
        if (++ticks_ > kMaxTicks) {
            const char* steps[] = {"calculate", "accept", "print", "printing", "done"};
            say(std::string("stuck at step ") + steps[static_cast<int>(step_)]);
            _exit(3);
        }
        switch (step_) {
        case Step::Calculate:
            // The menus are built once the first frame is up.
            if (QAction* calculator = find<QAction>("TermStructure")) {
                calculator->trigger();
                step_ = Step::Accept;
            }
            break;
        case Step::Accept:
            accept();
            break;
        case Step::Print:
            step_ = Step::Printing;
            // Posted: while the modal dialog runs its own loop inside the
            // trigger, this timer (whose tick is then over) keeps ticking.
            QTimer::singleShot(0, this, [this] {
                find<QAction>("Print")->trigger();
                if (step_ == Step::Printing) say("nothing opened");
                step_ = Step::Done;
            });
            break;
        case Step::Printing:
            closeModal();
            break;
        case Step::Done:
            ticker_.stop();
            QCoreApplication::exit(0);
            break;
        }
    }

    // One round: Print enabled means a calculation was accepted; otherwise a
    // number in the field, which the program put on the box it turned down,
    // and Okay again.
    void accept() {
        QAction* print = find<QAction>("Print");
        if (print && print->isEnabled()) {
            step_ = Step::Print;
            return;
        }
        auto* field = find<QLineEdit>("editBox");
        auto* okay = find<QPushButton>("OkayButton");
        if (!field || !okay) return;
        if (++presses_ > 20) {
            say("no calculation accepted");
            _exit(3);
        }
        // The field's text is selected: what is typed replaces it. A new
        // number each time, so that two boxes are never turned down for
        // being equal.
        if (field->isVisible()) QTest::keyClicks(field, QString::number(presses_));
        okay->click();
    }

    void closeModal() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (modal->inherits("QAbstractPrintDialog")) {
            say("print dialog");
            step_ = Step::Done;
            static_cast<QDialog*>(modal)->reject();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            say("notice: " + box->text().toStdString());
            step_ = Step::Done;
            box->accept();
        }
    }

    QTimer ticker_;
    Step step_ = Step::Calculate;
    int ticks_ = 0;
    int presses_ = 0;
};

void installProbe() { QCoreApplication::instance()->installEventFilter(new Probe(QCoreApplication::instance())); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
