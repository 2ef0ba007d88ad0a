#pragma once
// One tracker for the whole program: a form's Activate and Deactivate fire only
// when activation moves between the program's own forms. Switching to another
// program (or to a pop-up or a window that is not a form) and back raises nothing.

#include <QObject>
#include <QPointer>
#include <vector>

class QWindow;

namespace forms {

class Form;

class ActivationTracker : public QObject {
    Q_OBJECT
public:
    static ActivationTracker& instance();

    void add(Form* f);
    void remove(Form* f);
    // The form that is active among the program's own, or nullptr.
    Form* current() const { return current_; }

    // A form was hidden: if it was the active one it is deactivated now.
    void formHidden(Form* f);
    // Makes f the active form of the program as if the user had moved to it.
    void activate(Form* f);

private:
    ActivationTracker();
    void onFocusWindowChanged(QWindow* w);

    std::vector<Form*> forms_;
    Form* current_ = nullptr;
};

} // namespace forms
