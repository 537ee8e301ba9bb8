#pragma once

#include <QIcon>

namespace kalvo::app {

// Panel > Test Run's toolbar picture: the program's panel emblem with a
// "run" triangle over its corner, drawn in the usual icon sizes.
QIcon testRunIcon();

}  // namespace kalvo::app
