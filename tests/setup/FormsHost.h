#pragma once
// The control ids of the forms host's own window.
namespace FormsHostId {
enum : int { AskButton = 1001, FailButton, FailWithStopButton, WorkerButton, ResultLabel, DialogButton };
// Of its dialog, whose buttons have no handlers: their rows name the results.
enum : int { OkButton = 1101, YesToAllButton, PlainButton, NoteEdit };
}
