#pragma once

#include <QString>

// The folder for the files the program writes beside itself (remembered files, statistics,
// settings file): $XDG_DATA_HOME/Kartuma/, with its final "/".
QString programmordner();
// Creates it when missing; false when that fails.
bool programmordnerAnlegen();
