#include "platform/ResourceServices.h"

#include "platform/Application.h"
#include "platform/ResourceManager.h"
#include "platform/Sprite.h"
#include "platform/StringManager.h"

void StartResourceServices(VApplication* app) {
    if (!app) return;
    // TEX resources load as sprites.
    RegisterSpriteResources();
    if (!app->resourceManagers) app->resourceManagers = new List;
    if (!app->mainResourceManager) app->mainResourceManager = new ResourceManager(nullptr);
    app->stringManager = &StringMan();
}

void StopResourceServices(VApplication* app) {
    if (!app) return;
    ResourceManager* main = app->mainResourceManager;
    app->mainResourceManager = nullptr;
    delete main;  // leaves the list on its way out
    List* managers = app->resourceManagers;
    app->resourceManagers = nullptr;
    delete managers;  // deletes any manager still in it
}
