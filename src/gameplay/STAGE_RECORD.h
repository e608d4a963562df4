#pragma once
// What the player did in one stage, for the result panel: zombies killed, time in play, and the
// gun shots fired with how many of them struck a zombie.

struct STAGE_RECORD {
    int Kill_Count = 0;
    float Play_Seconds = 0;
    int Shot_Count = 0;
    int Shot_Hit_Count = 0;

    /// A gun shot left the barrel.
    void Shot();
    /// The shot last fired struck a zombie; a shot's pellets or a bullet through several zombies count once.
    void Shot_Hit();
    /// Shots that struck a zombie, in whole per cent of the shots fired; -1 before the first shot.
    int Accuracy_Percent() const;

private:
    bool Shot_Hit_Counted = true;
};
