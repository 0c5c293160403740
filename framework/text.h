#pragma once
// Text and number functions of the program: number formatting by mask,
// conversions, rounding and 1-based string functions.
#include <string>

#include "framework/checked.h"

// Formats v by a mask of '#', '0', ',', '.', '-' and "e+" (see text.cpp).
std::string Format(double v, const std::string& mask);
// Number to text without a mask.
std::string Str(double v);
std::string Str(Int64 v);
// Longest numeric prefix of s (after leading blanks) as a number; 0 when none.
double Val(const std::string& s);
// Rounds half away from zero.
double Round(double v);
double Floor(double v);
double Ceil(double v);
std::string Chr(Int64 code);
Int64 Len(const std::string& s);
std::string Left(const std::string& s, Int64 n);
std::string Right(const std::string& s, Int64 n);
// From 1-based position start, n characters (or to the end).
std::string Mid(const std::string& s, Int64 start);
std::string Mid(const std::string& s, Int64 start, Int64 n);
// 1-based position of find in s from start; 0 when absent.
Int64 InStr(const std::string& s, const std::string& find);
Int64 InStr(Int64 start, const std::string& s, const std::string& find);
// Uniform pseudo-random number in [0, 1).
double Rnd();
void seedRnd(unsigned long seed);
