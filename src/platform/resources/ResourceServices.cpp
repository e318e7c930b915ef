#include "platform/resources/ResourceServices.h"

#include "platform/app/Application.h"
#include "platform/resources/ResourceManager.h"
#include "platform/pixels/Sprite.h"
#include "platform/resources/StringManager.h"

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
