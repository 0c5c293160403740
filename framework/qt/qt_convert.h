#pragma once
// The conversions the host and its parts share between the program's
// values and Qt's.
#include <QColor>
#include <QString>
#include <algorithm>
#include <climits>
#include <string>

#include "framework/checked.h"
#include "framework/graphics.h"

// Pixels for Qt, kept within half of int's range so that a position plus
// a size still fits.
inline int toInt(Int64 v) { return static_cast<int>(std::clamp<Int64>(v, INT_MIN / 2, INT_MAX / 2)); }

inline QString qstr(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

inline std::string utf8(const QString& s) { return s.toUtf8().toStdString(); }

// Captions and menu texts show every character as typed; '&' is not a
// mnemonic marker here.
inline QString literal(const std::string& s) { return qstr(s).replace(QLatin1Char('&'), QLatin1String("&&")); }

// A colour's parts kept within 0 to 255.
inline QColor qcolor(Color c) {
    return QColor(std::clamp(c.red, 0, 255), std::clamp(c.green, 0, 255), std::clamp(c.blue, 0, 255));
}
