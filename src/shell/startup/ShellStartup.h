#pragma once
// Start-up's view of a product shell: makes the shell with the product's
// factory, publishes it as `shell`, and hands each start-up step to it.

#include <functional>

#include "platform/app/Startup.h"

class Shell;

class ShellStartupProduct : public StartupProduct {
public:
    explicit ShellStartupProduct(std::function<Shell*()> factory) : factory_(std::move(factory)) {}
    ~ShellStartupProduct() override;

    void MakeProductShell() override;
    bool HasShell() override { return shell_ != nullptr; }
    const char* GetIniFileName() override;
    void InitResourcePaths() override;
    void InitPrfPaths() override;
    void InitStringPrf() override;
    bool LoadLocalStrings() override;
    void InitProductInfo() override;
    void InitPrfList() override;
    void InitCharacterResourcePaths() override;
    void InitCharacterPrfList() override;
    void InitFaceMaker() override;
    void Init() override;
    void Play() override;
    void PrepareForDeletion() override;
    bool ShowMemoryStats() override;
    void DeleteShell() override;

    Shell* GetShell() const { return shell_; }

private:
    std::function<Shell*()> factory_;
    Shell* shell_ = nullptr;
};
