#pragma once
// The composite bitmap as a PNG picture, each pixel scale x scale.
#include <string>

// Returns an error text, empty on success.
std::string writeScreenPng(const char* fileName, int scale);
