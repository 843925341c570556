package com.tovanix.pebblecovevoyage;

import check.Calls;

/** An activity with one method that throws, one of the wrong signature, and none of the others. */
public final class pebblecovevoyage {
    public static pebblecovevoyage mainScreenTrue() {
        Calls.hear("mainScreenTrue");
        throw new IllegalStateException("this host is broken");
    }

    public static void hideMore() {
        Calls.hear("hideMore");
    }
}
