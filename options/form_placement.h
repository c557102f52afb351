// Where the small windows open on the desktop.
#pragma once

#include <QPoint>

class QWidget;

namespace kelmo {

// Moves form to its designed place, pulled back inside the desktop's free
// area when the screen is too small to show it there.
void MoveOnDesktop(QWidget& form, const QPoint& designedAt);

// Centres form on the desktop's free area.
void CentreOnDesktop(QWidget& form);

}  // namespace kelmo
