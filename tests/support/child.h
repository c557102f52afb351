// A window's control as a test reaches it: by its object name, the name a
// screen reader and the settings know it by, never through the window's
// members.
#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QString>

namespace kelmo {

// The child of window called name; fails the test when there is none.
template <class T>
T* Child(const QObject& window, const QString& name) {
  T* child = window.findChild<T*>(name);
  if (!child) ADD_FAILURE() << "no " << name.toStdString() << " in " << window.objectName().toStdString();
  return child;
}

}  // namespace kelmo
