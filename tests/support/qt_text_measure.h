#pragma once
// Real text metrics for tests that draw on the recording surface: widths,
// ascent and descent as the Qt backend measures them for the font, size and
// weight a text is drawn in. Makes a QApplication on Qt's offscreen platform
// when the process has none (the program itself runs on the test platform).
#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "framework/qt/qt_graphics.h"
#include "framework/testing/recording.h"

namespace qtmeasure {

struct Extent {
    double ascent = 0;   // above the baseline
    double descent = 0;  // below it
};

class QtTextMeasure {
public:
    QtTextMeasure() : image_(1, 1, QImage::Format_RGB32) {
        if (!QCoreApplication::instance()) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
            app_ = std::make_unique<QApplication>(argc_, argv_);
        }
        painter_ = std::make_unique<QPainter>(&image_);
        qt_ = std::make_unique<QtGraphics>(*painter_, 1, 1);
    }
    ~QtTextMeasure() {
        qt_.reset();
        painter_.reset();
    }
    QtTextMeasure(const QtTextMeasure&) = delete;
    QtTextMeasure& operator=(const QtTextMeasure&) = delete;

    double width(const std::string& family, Int64 size, bool bold, const std::string& s) {
        use(family, size, bold);
        return qt_->stringWidth(s);
    }

    Extent extent(const std::string& family, Int64 size, bool bold) {
        const auto key = std::make_tuple(family, size, bold);
        if (const auto it = extents_.find(key); it != extents_.end()) return it->second;
        use(family, size, bold);
        const QFontMetricsF m(qt_->font(), &image_);
        return extents_[key] = Extent{m.ascent(), m.descent()};
    }

    // The widths for RecordingGraphics::measure and TestPlatform::measure;
    // this object must outlive them.
    TextMeasure measure() {
        return [this](const std::string& family, Int64 size, bool bold, const std::string& s) {
            return width(family, size, bold, s);
        };
    }

private:
    void use(const std::string& family, Int64 size, bool bold) {
        qt_->setTextFont(family);
        qt_->setTextSize(size);
        qt_->setBold(bold);
    }

    int argc_ = 1;
    char name_[8] = "qfptest";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
    QImage image_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QtGraphics> qt_;
    std::map<std::tuple<std::string, Int64, bool>, Extent> extents_;
};

}  // namespace qtmeasure
