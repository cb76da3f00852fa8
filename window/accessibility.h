#pragma once
// The window's part in assistive technology, set up once for the
// application: the accessible objects of the window's own widgets (the memo,
// the status line), and a guard that keeps a hidden passphrase out of the
// events sent to assistive technology.

namespace velsor {

void InstallAccessibility();

}  // namespace velsor
