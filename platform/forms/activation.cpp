#include "platform/forms/activation.h"

#include "platform/forms/form.h"

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>

namespace forms {

ActivationTracker& ActivationTracker::instance()
{
    static ActivationTracker* t = new ActivationTracker; // lives as long as the application
    return *t;
}

ActivationTracker::ActivationTracker()
{
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::focusWindowChanged, this, &ActivationTracker::onFocusWindowChanged);
}

void ActivationTracker::add(Form* f)
{
    if (std::find(forms_.begin(), forms_.end(), f) == forms_.end()) forms_.push_back(f);
}

void ActivationTracker::remove(Form* f)
{
    forms_.erase(std::remove(forms_.begin(), forms_.end(), f), forms_.end());
    if (current_ == f) current_ = nullptr; // a form being destroyed raises nothing
}

void ActivationTracker::formHidden(Form* f)
{
    if (current_ != f) return;
    current_ = nullptr;
    f->raiseDeactivate();
}

void ActivationTracker::activate(Form* f)
{
    if (!f || f == current_) return;
    Form* old = current_;
    current_ = f;
    if (old) old->raiseDeactivate();
    if (current_ == f) f->raiseActivate();
}

void ActivationTracker::onFocusWindowChanged(QWindow* w)
{
    if (!w) return; // the program lost activation: nothing until it moves between own forms
    for (Form* f : forms_) {
        if (f->windowHandle() == w) {
            if (!f->isHidden()) activate(f);
            return;
        }
    }
    // Pop-ups, dialogs and other windows that are not forms leave the active form as it is.
}

} // namespace forms
