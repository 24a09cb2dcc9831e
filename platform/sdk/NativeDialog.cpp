/*
 * Shows dialogs without a screen and answers them by direct call or from a script posted to the
 * callback queue.
 */
#include "platform/sdk/NativeDialog.h"

namespace engine {

void ScriptedNativeDialog::Show(AlertDialog dialog) {
    AlertDialog record{dialog.title, dialog.message, dialog.positiveButton, dialog.neutralButton, {}, {}, {}};
    shown_.push_back(std::move(record));
    current_ = std::move(dialog);
    ++showSerial_;
    AnswerLaterFromScript();
}

void ScriptedNativeDialog::AnswerLaterFromScript() {
    if (!current_ || script_.empty()) return;
    // The answer leaves the script now, but is dropped on delivery if another Show has raised the
    // serial meanwhile.
    const unsigned serial = showSerial_;
    const DialogAnswer answer = script_.front();
    script_.pop_front();
    queue_.Post(0.0, [this, serial, answer] {
        if (serial == showSerial_) Answer(answer);
    });
}

bool ScriptedNativeDialog::Answer(DialogAnswer answer) {
    if (!current_) return false;
    if (answer == DialogAnswer::Neutral && current_->neutralButton.empty()) return false;
    // The dialog is moved out and closed before its callbacks run, so a callback can Show the next
    // one without it being wiped.
    AlertDialog closing = std::move(*current_);
    current_.reset();
    if (answer == DialogAnswer::Positive && closing.onPositive) closing.onPositive();
    if (answer == DialogAnswer::Neutral && closing.onNeutral) closing.onNeutral();
    if (closing.onDismissed) closing.onDismissed();
    return true;
}

void ScriptedNativeDialog::ScriptAnswers(std::vector<DialogAnswer> answers) {
    script_.assign(answers.begin(), answers.end());
    AnswerLaterFromScript();
}

}  // namespace engine
