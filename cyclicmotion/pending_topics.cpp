// pending_topics.cpp -- topics not built yet: each returns to the main menu at once.
// A topic's line goes away when its own file defines it.
#include "topics.h"

