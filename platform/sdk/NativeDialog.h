#pragma once
// The platform's native alert dialog: a title, a message, a positive and a neutral button and a dismissal
// callback. Pressing a button closes the dialog, so the dismissal callback follows every button callback.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Action.h"
#include "platform/sdk/CallbackQueue.h"

namespace engine {

struct AlertDialog {
    std::string title;
    std::string message;
    std::string positiveButton;
    std::string neutralButton;  // empty: no neutral button
    Action onPositive;
    Action onNeutral;
    Action onDismissed;
};

enum class DialogAnswer { Positive, Neutral, Dismiss };

class NativeDialog {
public:
    virtual ~NativeDialog() = default;
    // Shows the dialog; one already open is replaced without its callbacks.
    virtual void Show(AlertDialog dialog) = 0;
    virtual bool isShowing() const = 0;
};

// Headless: records every dialog and waits for an answer from a test (Answer) or from a script of answers
// that the host sets up; scripted answers are given one frame after the dialog appears.
class ScriptedNativeDialog : public NativeDialog, public MainThreadCallbacks {
public:
    void Show(AlertDialog dialog) override;
    bool isShowing() const override { return current_.has_value(); }

    // Presses a button or dismisses the open dialog now; false when none is open or it has no such button.
    bool Answer(DialogAnswer answer);
    // Answers the open dialog and the next ones in this order, one frame after each appears. Needs Attach.
    void ScriptAnswers(std::vector<DialogAnswer> answers);

    const AlertDialog* current() const { return current_ ? &*current_ : nullptr; }
    // Every dialog shown so far, without callbacks.
    const std::vector<AlertDialog>& shown() const { return shown_; }

private:
    void AnswerLaterFromScript();

    std::optional<AlertDialog> current_;
    std::vector<AlertDialog> shown_;
    std::deque<DialogAnswer> script_;
    unsigned showSerial_ = 0;
};

}  // namespace engine
