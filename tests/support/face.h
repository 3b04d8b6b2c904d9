#pragma once

#include <QString>

// The face a person expects to read a time from, worked out from the reading rule
// alone and drawn as lamppicture.h says: in each row as many lamps lit from the left
// as the time asks for, the 5-minute row's quarter lamps red.
QString face(int stunde, int minute, int sekunde);
