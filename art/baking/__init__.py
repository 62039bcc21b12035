"""The machinery behind bake.py: what there is to bake, the cache of results and the assets folder."""
