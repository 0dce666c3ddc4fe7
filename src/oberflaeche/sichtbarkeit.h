#pragma once

#include <QWidget>

#include <initializer_list>

// Shows or hides a group of page elements at once.
inline void zeigen(std::initializer_list<QWidget*> elemente, bool sichtbar = true) {
    for (QWidget* w : elemente)
        w->setVisible(sichtbar);
}
