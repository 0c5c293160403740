#pragma once
// The fixed words of the About screen that are this program's own: the
// version line, the contact line, the download address and the usage notice.
// They are worded so that, wrapped at the design width, the version line
// takes one line and the contact line two, which puts the address on wrapped
// line 8, where the About screen underlines it and takes clicks on it.
namespace about {

inline constexpr const char* kVersionLine = "Version 1.0";
inline constexpr const char* kContactLine =
    "For news of later versions, for questions, and to report a fault, please visit the web page below:";
// The only address the program ever opens; never built from input.
inline constexpr const char* kDownloadAddress = "https://www.example.com/quorvel/";
inline constexpr const char* kUsageNotice1 = "This program is free to use and to share.";
inline constexpr const char* kUsageNotice2 = "It comes as it is, without any warranty: its results are estimates";
inline constexpr const char* kUsageNotice3 = "for study and planning, not financial advice: check important figures before you act.";

// Wrapped line that holds the address.
inline constexpr long kAddressLine = 8;

}  // namespace about
