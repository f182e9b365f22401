/*
 * The visitor interface's one out-of-line definition: its virtual destructor.
 */
#include "document/Qv7ElementVisitor.h"

Qv7ElementVisitor::~Qv7ElementVisitor() = default;
