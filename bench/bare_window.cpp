// The floor for the start-up comparison: the least a Qt Widgets program does
// to show a window, a 640 by 480 widget that paints one line of text.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawText(20, 40, QStringLiteral("Quorvel's Financial Package"));
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    BareWindow w;
    w.resize(640, 480);
    w.show();
    return QApplication::exec();
}
