/*
 * Passes each start-up step to the shell that the product's factory made. MakeProductShell must
 * come first: until then, and after DeleteShell, the steps do nothing and the queries give fixed
 * answers. This object owns the shell and deletes it at the latest in its own destructor.
 */
#include "shell/startup/ShellStartup.h"

#include "shell/startup/FaceMakerStartup.h"
#include "shell/Shell.h"

ShellStartupProduct::~ShellStartupProduct() { DeleteShell(); }

// A second call keeps the existing shell. An empty factory, or one that returns null, leaves no
// shell, and HasShell then reports false.
void ShellStartupProduct::MakeProductShell() {
    if (shell_) return;
    shell_ = factory_ ? factory_() : nullptr;
    shell = shell_;
}

const char* ShellStartupProduct::GetIniFileName() {
    const char* name = shell_ ? shell_->GetIniFileName() : nullptr;
    return name ? name : "Casino.ini";
}

void ShellStartupProduct::InitResourcePaths() { if (shell_) shell_->InitResourcePaths(); }
void ShellStartupProduct::InitPrfPaths() { if (shell_) shell_->InitPrfPaths(); }
void ShellStartupProduct::InitStringPrf() { if (shell_) shell_->InitStringPrf(); }
// Having no shell counts as success here, unlike ShowMemoryStats, which answers false.
bool ShellStartupProduct::LoadLocalStrings() { return !shell_ || shell_->LoadLocalStrings(); }
void ShellStartupProduct::InitProductInfo() { if (shell_) shell_->InitProductInfo(); }
void ShellStartupProduct::InitPrfList() { if (shell_) shell_->InitPrfList(); }
void ShellStartupProduct::InitCharacterResourcePaths() { if (shell_) shell_->InitCharacterResourcePaths(); }
void ShellStartupProduct::InitCharacterPrfList() { if (shell_) shell_->InitCharacterPrfList(); }
// The leading :: picks the free function; without it this method would call itself without end.
void ShellStartupProduct::InitFaceMaker() { if (shell_) ::InitFaceMaker(); }
void ShellStartupProduct::Init() { if (shell_) shell_->Init(); }
void ShellStartupProduct::Play() { if (shell_) shell_->Play(); }
void ShellStartupProduct::PrepareForDeletion() { if (shell_) shell_->PrepareForDeletion(); }
bool ShellStartupProduct::ShowMemoryStats() { return shell_ && shell_->ShowMemoryStats(); }

void ShellStartupProduct::DeleteShell() {
    if (!shell_) return;
    delete shell_;
    // Cleared so that the destructor's call after an explicit delete does nothing.
    shell_ = nullptr;
}
