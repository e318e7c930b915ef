#pragma once
// The application's resource services: the list of resource managers, the
// main resource manager and the string manager. VApplication::Start and Stop
// call these.

class VApplication;

// Makes the empty list of managers, then the main (default) manager, which
// joins that list, and stores the string manager. Does nothing without an
// application or when the services already exist.
void StartResourceServices(VApplication* app);
// Deletes the main manager and the list (with any manager still in it).
void StopResourceServices(VApplication* app);
