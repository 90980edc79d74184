#pragma once

// Where a control's tab stop comes, by what a person does with it, in the order
// they come to them: what they enter, then the commands, then what they read.
enum class TabGroup {
    Entries,
    Commands,
    Results,
};
