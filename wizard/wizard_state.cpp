#include "wizard/wizard_window.h"

WizardState wizard;

void noteUnwritten(const Text& file) {
    if (wizard.unwrittenFile.empty()) wizard.unwrittenFile = file;
}

// The window as made is the Welcome screen.
void onWindowCreated() { wizard.currentStep = WizardStep::Welcome; }
