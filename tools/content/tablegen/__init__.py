"""Expands the hand-written CSV files into the full rows of the code tables."""
