/*
 * The string count is fixed at six; GetTuning refills its vector on each call.
 */
#include "drawing/Instrument.h"

int Instrument::GetStringCount() const
{
    return 6;
}

const std::vector<int>& Instrument::GetTuning()
{
    tuning_ = {64, 59, 55, 50, 45, 40};
    return tuning_;
}
