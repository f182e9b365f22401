#pragma once
// The best chord found for a stretch of partitions: its score and its name ("" for none).

#include <string>

struct ChordCandidate
{
    double score = 0.0;
    std::string name;
};
