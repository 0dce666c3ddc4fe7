#pragma once

#include <QString>

// The program's help text as HTML, for the help page's text box.
QString hilfetext();
