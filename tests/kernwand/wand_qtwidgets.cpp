// Nor must Qt's widgets, though they stand beside QtCore.
#include <QtWidgets/QWidget>
