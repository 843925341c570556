"""Turns the readable sources under assets/ into the flat folder of files the game loads."""
